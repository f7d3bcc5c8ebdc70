#pragma once
// The hair salon ("HairSalon"): the chick dressed as the player left it, the
// chosen hair on, and one list of hair styles built when the scene starts.
#include <memory>

#include "dressup/ChoiceList.h"
#include "platform/core/Component.h"
#include "shell/catalogue/Category.h"

class HairSalonManager : public platform::Component {
public:
    CS_COMPONENT(HairSalonManager)
    HairSalonManager() { wantsUpdate = false; }

    std::shared_ptr<Category> hairCategoryData;
    platform::Ref<platform::GameObject> hairHolder;
    platform::Ref<platform::GameObject> dressesHolder, shirtsHolder, chickBody, chickEyebrows, chickEyes;
    // The worn accessories, whose head pieces follow the hair.
    platform::Ref<platform::GameObject> accessoriesHolder;

    // Found when the scene starts.
    platform::Ref<platform::GameObject> canvas, selectionScroll;

    void Reflect(platform::Fields& f) override;
    void Start() override;

    void OpenHairCategory();
    void DeselectChoices();
    void ChangeHair(const DressUpItemRef& hair);
    // A style change as the salon counts it, without the click: shows only
    // `hair` in the holder, +1 item when no hair was chosen, records it.
    static void PutOnHair(platform::GameObject* hairHolder, const DressUpItemRef& hair);
    void LoadHair();
    void LoadDressUpChoices();
    // The start-over button: asks first, as it takes the whole look (the
    // outfit, the hair and the make-up) back to the defaults; confirmed, the
    // look is reset and the salon opens again.
    void StartOver();

private:
    void OnChoiceTapped(int index, const ChoiceList::Choice& choice);
};
