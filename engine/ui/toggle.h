#pragma once
// An on/off switch: a press flips it; its graphic (a check mark) shows while it is on. The
// change handler runs whenever the state changes, by press or by SetIsOn.

#include <functional>

#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn_; }  // [off]
    void SetIsOn(bool on);               // runs the handler when it changes
    void SetIsOnWithoutNotify(bool on);
    Image* Graphic() const { return graphic_.Get(); }  // enabled exactly while on [none]
    void SetGraphic(Image* graphic);

    std::function<void(bool)> onValueChanged;  // [none]

    void OnClick(const PointerEventData& event) override;
    void OnSubmit() override;  // flips it, as a press does

private:
    void ShowGraphic() const;
    bool isOn_ = false;
    Ref<Image> graphic_;
};

}  // namespace engine
