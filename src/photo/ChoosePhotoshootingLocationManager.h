#pragma once
// The small screen before the photo shoot: one big preview of a location,
// previous and next, the price and the choose button. Choosing pays the
// location's price on every visit (locations are never unlocked for good),
// keeps the picture in the shared state and opens the photo shoot; further
// taps while the shoot loads pay nothing.
//
// The browsing position may become negative: the remainder keeps the sign
// of the dividend and the location shown is the one at |index|, so
// "previous" on the first location shows the second one.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

class ChoosePhotoshootingLocationManager : public platform::Component {
public:
    CS_COMPONENT(ChoosePhotoshootingLocationManager)
    ChoosePhotoshootingLocationManager() { wantsUpdate = false; }

    platform::Ref<platform::GameObject> canvas;
    std::vector<std::shared_ptr<platform::Sprite>> locations;
    std::vector<int> prices;
    platform::Ref<platform::Image> imageToChange;
    platform::Ref<platform::Text> priceText;
    int index = 0;

    void Reflect(platform::Fields& f) override;
    void Start() override;

    void NextBG();
    void PrevBG();
    void ChooseLocation();

    // The label of a price: the start uses the Chinese texts, browsing the English ones.
    static std::string PriceLabelChinese(int price);
    static std::string PriceLabelEnglish(int price);

private:
    void Browse(int step);
    void Show(int position, const std::string& label);
    int Shown() const { return index < 0 ? -index : index; }

    // Set once a location is paid for: the transition to the shoot takes a
    // while, and taps on choose during it must not pay again.
    bool chosen_ = false;
};
