// Screenshots: the back buffer read with glReadPixels and written as a PNG with libpng.

#include <epoxy/gl.h>
#include <png.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/log.h"
#include "engine/window/window.h"

namespace engine {
namespace {

// GL's rows run bottom-up and carry alpha; a PNG's run top-down, and a screenshot is opaque.
std::vector<std::uint8_t> TopDownRgb(const std::vector<std::uint8_t>& rgba, int width, int height) {
    // Widened first, so the offsets below are worked out in size_t, not int.
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> rgb(w * h * 3);
    for (std::size_t row = 0; row < h; ++row) {
        // Row 0 of the PNG is the last row GL gave. For 2x3 pixels, row 0 is copied from byte
        // (3-1-0)*2*4 = 16 to byte 0, and row 2 from byte 0 to byte 12.
        const std::uint8_t* from = &rgba[(h - 1 - row) * w * 4];
        std::uint8_t* to = &rgb[row * w * 3];
        for (std::size_t x = 0; x < w; ++x) {
            to[x * 3 + 0] = from[x * 4 + 0];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    return rgb;
}

// Returns an empty string on success, else a message that is never empty, since the caller tells
// failure by that alone. `rgb` must hold width * height * 3 bytes.
std::string WritePng(const std::filesystem::path& file, int width, int height,
                     const std::vector<std::uint8_t>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The second 0 is the row stride: libpng then takes the rows as packed without padding, which
    // is how TopDownRgb lays them out.
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr)) {
        std::string error = image.message;
        png_image_free(&image);
        return error.empty() ? "libpng could not write it" : error;
    }
    return {};
}

// velkor-20250131-142501.png, or velkor-20250131-142501-2.png when two come in one second.
std::filesystem::path NextScreenshotFile(const std::filesystem::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path file = folder / ("velkor-" + std::string(stamp) + ".png");
    std::error_code error;
    // The plain name counts as the first, so numbering starts at 2. A check that fails reads as
    // "does not exist", which ends the loop instead of throwing.
    for (int n = 2; std::filesystem::exists(file, error); ++n)
        file = folder / ("velkor-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return file;
}

}  // namespace

std::string Window::Screenshot(const std::filesystem::path& file) const {
    const int width = drawableSize_.width, height = drawableSize_.height;
    if (width <= 0 || height <= 0) return "the window has no pixels to take";

    // Whatever the renderer left bound, read the window's own back buffer into client memory.
    GLint readFramebuffer = 0, packBuffer = 0, packAlignment = 4;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &packBuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // With a pack buffer bound, glReadPixels would take the pointer as an offset into that buffer
    // and leave the vector unfilled.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Errors left by earlier calls are drained, so that readError speaks of the read alone.
    while (glGetError() != GL_NO_ERROR) {
    }

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const GLenum readError = glGetError();

    // Put back before the error is looked at, so the early return also leaves these three as the
    // renderer had them.
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(packBuffer));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    if (readError != GL_NO_ERROR)
        return "the frame could not be read back (GL error " + std::to_string(readError) + ")";

    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return "the folder " + file.parent_path().string() +
               " could not be made: " + error.message();
    const std::string written = WritePng(file, width, height, TopDownRgb(rgba, width, height));
    return written.empty() ? written : file.string() + ": " + written;
}

void Window::TakeRequestedScreenshot() {
    // Cleared first, so a failed attempt is warned about once and not tried again at each swap.
    screenshotRequested_ = false;
    const std::filesystem::path folder = screenshotFolder_.empty() ? "." : screenshotFolder_;
    std::error_code error;
    // The result is not read here, as Screenshot makes the same folder again and returns a failure
    // in words.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = NextScreenshotFile(folder);
    const std::string problem = Screenshot(file);
    if (!problem.empty()) {
        Log(LogLevel::Warning, "screenshot not taken: %s", problem.c_str());
        return;
    }
    // Reached only on success, so a failure keeps the previous file's name.
    lastScreenshot_ = file;
    Log(LogLevel::Info, "screenshot: %s", file.c_str());
}

}  // namespace engine
