#pragma once
// The banner at the top of the screen, as the scenes' set-ups show or hide it. The banner and
// interstitial component on "Internal" implements it; the scenes find it there as a component
// (GetComponent<BannerPlacement>()).
//
//   BannerPlacement   showBanner, hiddeBanner: the current banner, if one has loaded
//   NullBanner        no advertising service: no banner ever loads, so both do nothing

#include "engine/scene/component.h"

namespace velkor::ads {

class BannerPlacement {
public:
    virtual void showBanner() = 0;
    virtual void hiddeBanner() = 0;  // "hidde": the name the scenes bind

protected:
    BannerPlacement() = default;
    BannerPlacement(const BannerPlacement&) = default;
    BannerPlacement& operator=(const BannerPlacement&) = default;
    ~BannerPlacement() = default;
};

class NullBanner final : public engine::Component, public BannerPlacement {
public:
    void showBanner() override {}
    void hiddeBanner() override {}
};

}  // namespace velkor::ads
