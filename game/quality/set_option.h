#pragma once
// The gameplay graphics panel's option controls. Each sits on the object of its toggle or
// drop-down: at set-up it takes that widget's change handler (a handler already set is kept and
// called first), and it can be called directly with a new value.
//
//   SetOptionAO, SetOptionBloom, SetOptionDOF, SetOptionmBlur, SetOptionGrain
//       a toggle: its state is stored (1 on, 0 off) in velkor_ao … velkor_grain, at any time,
//       and the player's flight camera is shown again so that it takes the stored effects
//   SetOptionDetail
//       a drop-down of the detail levels 0 … 3: only once the first-run calibration has run,
//       the level is applied on the player, stored in velkor_detail and the flight camera shown
//       again (its draw distance follows the level at once); other values change nothing
//   SetOptionQualityGameplay
//       a drop-down of the quality levels 0 … 5: only once the calibration has run, the
//       renderer switches to that level and velkor_qsLevel stores it; other values change nothing
//
// The player is the object tagged "Player" and its QualitySession; without one only the store
// changes.

#include <string_view>

#include "engine/scene/component.h"

namespace velkor::quality {

// One effect's switch: `key` is the stored flag it writes.
class SetOptionEffect : public engine::Component {
public:
    void SetUp() override;
    void OnValueChanged(bool isOn);

protected:
    explicit SetOptionEffect(std::string_view key) : key_(key) {}

private:
    std::string_view key_;
};

class SetOptionAO final : public SetOptionEffect {
public:
    SetOptionAO();
};
class SetOptionBloom final : public SetOptionEffect {
public:
    SetOptionBloom();
};
class SetOptionDOF final : public SetOptionEffect {
public:
    SetOptionDOF();
};
class SetOptionmBlur final : public SetOptionEffect {
public:
    SetOptionmBlur();
};
class SetOptionGrain final : public SetOptionEffect {
public:
    SetOptionGrain();
};

class SetOptionDetail final : public engine::Component {
public:
    void SetUp() override;
    void OnValueChanged(int value);
};

class SetOptionQualityGameplay final : public engine::Component {
public:
    void SetUp() override;
    void OnValueChanged(int value);
};

}  // namespace velkor::quality
