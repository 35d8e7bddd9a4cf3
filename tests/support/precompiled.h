// Headers nearly every test includes, compiled once for all the test programs: GoogleTest and
// GoogleMock, the engine's maths (GLM) and the standard containers.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
