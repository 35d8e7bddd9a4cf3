/*
 * Builds one scene of widgets for picture tests to draw, with the wording supplied as data and the
 * layout fixed. BuildPanel places everything under a single panel image, runs one frame to get
 * screen positions, puts the widgets into their held, open and focused states, runs a second
 * frame, then gathers the text components. The template adds this to whichever fixture owns the
 * scene and UI system, so the caller goes on to take a draw list from that fixture's own Frame()
 * and to check it against the gathered texts.
 */
#pragma once
// The test panel: every widget of the interface on one 1280 x 720 canvas, in English, Russian,
// Japanese or Korean. Built by the software-composited picture test and by the GL 2D pass's
// picture test, so that both look at the same panel.
//
// The panel as built: a finger held on Play (its pressed tint), the quality drop-down open
// over the scroll view, the year field focused with "1987" typed into it.

#include <ostream>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace ui_test {

struct PanelWords {
    // Becomes part of the test's name and of the picture's file name, so it must be unique and
    // made of letters, digits or underscores.
    const char* code;
    const char* title;
    // Accented or native-script characters, there to test glyph coverage: the GL test expects no
    // missing glyph in any visible text.
    const char* accents;
    const char* play;
    const char* locked;
    const char* bloom;
    const char* sound;
    const char* sensitivity;
    const char* year;
    const char* name;
    const char* skin;
    const char* rate;
    std::vector<std::string> qualities;
    std::vector<std::string> inputs;
};

// The initialisers are matched to members by position. Most are plain strings, so two swapped
// entries would still compile and merely label the wrong widget.
inline const PanelWords kPanelLanguages[] = {
    {"en",
     "Settings",
     "Qualité élevée · Ąžuolas · Ñandú",
     "Play",
     "Locked",
     "Bloom",
     "Sound",
     "Sensitivity",
     "Year of birth",
     "Your name",
     "Skin",
     "We hope you are enjoying our game. Will you please take a moment to rate it?",
     {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"},
     {"Touch sticks", "Controller", "Keyboard"}},
    {"ru",
     "Настройки",
     "Щедрый ёжик съел жёлтую вишню",
     "Играть",
     "Закрыто",
     "Свечение",
     "Звук",
     "Чувствительность",
     "Год рождения",
     "Ваше имя",
     "Скин",
     "Надеемся, вам нравится наша игра. Не могли бы вы уделить минуту, чтобы оценить её?",
     {"Быстрейшее", "Быстрое", "Простое", "Хорошее", "Красивое", "Фантастика"},
     {"Сенсорные стики", "Контроллер", "Клавиатура"}},
    {"jp",
     "設定",
     "日本語のテキスト表示",
     "プレイ",
     "ロック中",
     "ブルーム",
     "サウンド",
     "感度",
     "生まれた年",
     "お名前",
     "スキン",
     "ゲームをお楽しみいただけていますか？少しお時間をいただき、評価をお願いします。",
     {"最速", "高速", "シンプル", "良い", "美しい", "最高"},
     {"タッチスティック", "コントローラー", "キーボード"}},
    {"kr",
     "설정",
     "한국어 텍스트 표시",
     "플레이",
     "잠김",
     "블룸",
     "사운드",
     "감도",
     "출생 연도",
     "이름",
     "스킨",
     "게임을 즐기고 계신가요? 잠시 시간을 내어 평가해 주시겠어요?",
     {"가장 빠름", "빠름", "단순", "좋음", "아름다움", "환상적"},
     {"터치 스틱", "컨트롤러", "키보드"}},
};

// GoogleTest finds this through the argument's namespace and prints "ru", say, for a parameter
// instead of its raw bytes.
inline void PrintTo(const PanelWords& words, std::ostream* out) {
    *out << words.code;
}

// From the top-left corner of the parent, in canvas units.
inline engine::RectDef PanelTopLeft(float x, float y, float w, float h) {
    // Canvas y grows upwards, hence the minus: TopLeft(40, 24, ...) becomes the offset (40, -24)
    // from the anchor at the parent's top-left.
    return engine::RectDef::At(engine::Vec2{0.0f, 1.0f}, engine::Vec2{x, -y}, engine::Vec2{w, h});
}

// A UI fixture (UiTest or one derived from it) that builds the panel.
template <class Fixture>
class TestPanel : public Fixture {
protected:
    using Fixture::Centre;
    using Fixture::Down;
    using Fixture::Frame;
    using Fixture::scene;
    using Fixture::ui;
    using RectDef = engine::RectDef;
    using Vec2 = engine::Vec2;
    static RectDef TopLeft(float x, float y, float w, float h) { return PanelTopLeft(x, y, w, h); }

    // Borrowed from the scene and appended to by BuildPanel, so build once per fixture. It can
    // hold texts that are not drawn, such as the year field's placeholder, which is disabled once
    // there is text; readers must skip those.
    std::vector<engine::Text*> texts;
    engine::InputField* yearField = nullptr;

    engine::Text& Label(engine::GameObject& parent, const char* name, const RectDef& rect,
                        const std::string& text, int size,
                        engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
        return engine::CreateText(scene, parent, name, rect, text, size, anchor);
    }

    // Needs fonts, so call REQUIRE_UI_FONTS first.
    void BuildPanel(const PanelWords& w) {
        const engine::Color slate{0.08f, 0.09f, 0.12f, 0.94f};
        engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");
        // The 28-unit inset leaves a bare margin whose colour the GL test samples; keep widgets
        // out of it. Positions below count from the panel's corner, so (40, 24) is (68, 52) from
        // the canvas's.
        engine::Image& panel =
            engine::CreateImage(scene, canvas.Object(), "Panel", RectDef::Fill(28.0f), "panel",
                                slate, engine::ImageType::Sliced);
        engine::GameObject& p = panel.Object();
        Label(p, "Title", TopLeft(40, 24, 560, 64), w.title, 46);
        // Text colours must stay light: the GL test counts a pixel as ink when its green exceeds
        // 140, and 0.85 gives about 217.
        Label(p, "Accents", TopLeft(40, 88, 600, 40), w.accents, 26).SetColor({0.8f, 0.85f, 1, 1});

        // A coloured picture and a gauge.
        engine::CreateImage(scene, p, "Badge", TopLeft(40, 140, 48, 48), "badge");
        Label(p, "TextGold", TopLeft(98, 140, 140, 48), "1250", 32);
        engine::CreateImage(scene, p, "GaugeIcon", TopLeft(250, 144, 80, 40), "panel_outline");
        engine::CreateImage(scene, p, "GaugeTrack", TopLeft(345, 152, 250, 24), "bar",
                            {0.2f, 0.22f, 0.28f, 1}, engine::ImageType::Sliced);
        auto& fill = engine::CreateImage(scene, p, "GaugeFill", TopLeft(345, 152, 250, 24), "white",
                                         {0.3f, 0.85f, 0.4f, 1}, engine::ImageType::Filled);
        // Fills 162.5 of the 250 units, leaving the track visible over the last 87.5.
        fill.SetFillAmount(0.65f);

        engine::CreateButton(scene, p, "ButtonPlay", TopLeft(40, 210, 260, 80), w.play);
        engine::Button& locked =
            engine::CreateButton(scene, p, "ButtonLocked", TopLeft(320, 210, 260, 80), w.locked);
        locked.SetInteractable(false);
        engine::CreateImage(scene, locked.Object(), "Lock",
                            RectDef::At(Vec2{0.0f, 0.5f}, Vec2{16, 0}, Vec2{30, 40}), "glow");

        engine::CreateToggle(scene, p, "BloomToggle", TopLeft(40, 310, 260, 52), w.bloom, true);
        engine::CreateToggle(scene, p, "SoundToggle", TopLeft(320, 310, 260, 52), w.sound, false);
        Label(p, "SliderLabel", TopLeft(40, 376, 540, 36), w.sensitivity, 26);
        // The handle stands at (1.2 - 0.2) / 1.6 = 0.625 of its travel.
        engine::CreateSlider(scene, p, "UpSlider", TopLeft(40, 414, 540, 44), 0.2f, 1.8f, 1.2f);

        engine::InputField& year =
            engine::CreateInputField(scene, p, "BirthYear", TopLeft(40, 480, 260, 64), w.year,
                                     engine::ContentType::IntegerNumber, 4);
        engine::CreateInputField(scene, p, "Name", TopLeft(320, 480, 260, 64), w.name);
        // Focus has to come before typing, since a field without it ignores typed text. "1987"
        // exactly meets the limit of 4.
        ui.SetSelectedObject(&year.Object());
        ui.TypeText("1987");
        yearField = &year;

        // Right column: drop-downs, a scroll view, a wrapped prompt, a frame and the shapes.
        engine::CreateDropdown(scene, p, "InputTypeDropdown", TopLeft(640, 24, 280, 60), w.inputs);
        engine::Dropdown& quality = engine::CreateDropdown(scene, p, "GraphicGraphicsDropdown",
                                                           TopLeft(940, 24, 240, 60), w.qualities);
        // Counted from zero: the fourth option, "Good" in English.
        quality.SetValue(3);
        engine::ScrollRect& list =
            engine::CreateScrollView(scene, p, "SkinsList", TopLeft(640, 104, 280, 250), 560.0f);
        // Eight buttons at a pitch of 70 fill the 560 units of content: button i starts at 70 i +
        // 5 and is 60 high, so the last ends at 555. The object name "Skin" matters, because the
        // GL test uses it to excuse these labels, which may be clipped or covered, from its ink
        // check.
        for (int i = 0; i < 8; ++i)
            engine::CreateButton(
                scene, list.Content()->Object(), "Skin",
                RectDef{Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{0.5f, 1.0f},
                        Vec2{0.0f, -70.0f * static_cast<float>(i) - 5.0f}, Vec2{-16.0f, 60.0f}},
                std::string(w.skin) + " " + std::to_string(i + 1));
        // 1 is the top, so this is 30% of the way down, which leaves buttons cut by the viewport's
        // edge.
        list.SetVerticalNormalizedPosition(0.7f);
        Label(p, "TextRate", TopLeft(640, 370, 540, 110), w.rate, 26,
              engine::TextAnchor::UpperLeft);

        engine::CreateImage(scene, p, "Frame", TopLeft(940, 470, 170, 170), "ring");
        engine::CreateImage(scene, p, "Knob", TopLeft(1000, 505, 64, 64), "circle");
        // Each entry names both the object and its sprite; the count must match the 14 in the
        // loop.
        const char* icons[] = {"check",         "arrow_up",       "arrow_down", "arrow_left",
                               "arrow_right",   "circle",         "ring",       "glow",
                               "badge",         "panel",          "button",     "bar",
                               "panel_outline", "selection_frame"};
        // Rows of seven, using integer division: i = 9 is column 2, row 1, at (724, 546).
        for (int i = 0; i < 14; ++i)
            engine::CreateImage(scene, p, icons[i],
                                TopLeft(640.0f + 42.0f * static_cast<float>(i % 7),
                                        500.0f + 46.0f * static_cast<float>(i / 7), 36, 36),
                                icons[i]);
        engine::CreateImage(scene, p, "Glow", TopLeft(640, 600, 40, 40), "glow");
        engine::CreateImage(scene, p, "Disc", TopLeft(690, 600, 40, 40), "circle");
        engine::CreateImage(scene, p, "Ring", TopLeft(740, 600, 40, 40), "ring",
                            {1, 0.8f, 0.3f, 1});

        // Lays the widgets out, so that Centre below reads real screen corners.
        Frame();
        // Comes before the two steps below because a press elsewhere closes an open list and ends
        // a field's edit. Finger 5 is not lifted, so the button is still pressed in later frames.
        Down(Centre(*scene.Find("ButtonPlay")), 5);  // a finger held on Play: its pressed tint
        quality.Show();                              // the open list lies over the scroll view
        ui.SetSelectedObject(&yearField->Object());  // the year field has the focus: a caret
        Frame();
        // Runs after Show so that the open list's own texts are gathered too.
        scene.ForEachObject([this](engine::GameObject& o) {
            if (auto* t = o.GetComponent<engine::Text>()) texts.push_back(t);
        });
    }
};

}  // namespace ui_test
