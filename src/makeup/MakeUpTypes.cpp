/*
 * Enters the salon's component classes into the platform's Registry under string names, together
 * with the methods that can then be found by type name and method name. RegisterMakeUpTypes is the
 * way in from outside; it runs the tool half and then the salon half, and each half registers a
 * type before that type's methods. Nothing is stored here, as the results live in the Registry, so
 * the call has to come before the first lookup of one of these names. The compiler does not
 * compare a string with the member beside it, so renaming a method leaves its registered name as
 * it was.
 */
#include "makeup/MakeUpTypes.h"

#include "makeup/DraggableMakeUpChoice.h"
#include "makeup/ItemDrag.h"
#include "makeup/MakeUpManager.h"
#include "makeup/TargetCondition_DragToPlace.h"
#include "makeup/TargetCondition_FadeIn.h"
#include "makeup/TargetCondition_FadeOut.h"
#include "makeup/TargetCondition_FinishAfterPeriodOfTime.h"
#include "makeup/TargetCondition_RightAmountOfTime.h"
#include "platform/core/Registry.h"

using platform::Registry;

namespace {

// Rule has to offer the three zone methods of TargetConditionBase. They are virtual there, so a
// call through these pointers reaches the override of the actual object.
template <class Rule>
void RegisterZoneRule(const std::string& type) {
    Registry::RegisterComponent<Rule>(type);
    Registry::RegisterMethod(type, "TargetCondition", &Rule::TargetCondition);
    Registry::RegisterMethod(type, "TargetEffects_Start", &Rule::TargetEffects_Start);
    Registry::RegisterMethod(type, "TargetEffects_Stop", &Rule::TargetEffects_Stop);
}

void RegisterToolTypes() {
    const std::string t = "ItemDrag";
    Registry::RegisterComponent<ItemDrag>(t);
    Registry::RegisterMethod(t, "TargetDone", &ItemDrag::TargetDone);
    Registry::RegisterMethod(t, "ItemDone", &ItemDrag::ItemDone);
    Registry::RegisterMethod(t, "DisconnectFromTarget", &ItemDrag::DisconnectFromTarget);
    Registry::RegisterMethod(t, "BackToStartPosition", &ItemDrag::BackToStartPosition);
    // A lookup has to match this string letter for letter, so its spelling can only change
    // together with the data that uses it.
    Registry::RegisterMethod(t, "DecreseTargetsToBeDone", &ItemDrag::DecreseTargetsToBeDone);

    // Class and string are given separately: a mismatched pair would still compile and enter one
    // rule under another's name.
    RegisterZoneRule<TargetCondition_DragToPlace>("TargetCondition_DragToPlace");
    RegisterZoneRule<TargetCondition_FadeIn>("TargetCondition_FadeIn");
    RegisterZoneRule<TargetCondition_FadeOut>("TargetCondition_FadeOut");
    RegisterZoneRule<TargetCondition_FinishAfterPeriodOfTime>("TargetCondition_FinishAfterPeriodOfTime");
    RegisterZoneRule<TargetCondition_RightAmountOfTime>("TargetCondition_RightAmountOfTime");
}

void RegisterSalonTypes() {
    using M = MakeUpManager;
    const std::string t = "MakeUpManager";
    Registry::RegisterComponent<M>(t);
    // Only the first entry spells out std::pair; it fixes the element type for the whole list as a
    // name and a pointer to a non-const void method without parameters. A method with another
    // signature, such as SetEyeLash(int, Tex), does not fit here and needs its own RegisterMethod
    // call.
    for (auto [name, method] : {std::pair{"OpenEyeShadowsCategory", &M::OpenEyeShadowsCategory},
                                {"OpenLipsCategory", &M::OpenLipsCategory},
                                {"OpenBlushesCategory", &M::OpenBlushesCategory},
                                {"OpenEyeLinersCategory", &M::OpenEyeLinersCategory},
                                {"OpenEyebrowsCategory", &M::OpenEyebrowsCategory},
                                {"OpenEyeLashesCategory", &M::OpenEyeLashesCategory},
                                {"OpenLipGlossCategory", &M::OpenLipGlossCategory},
                                {"OpenEyeColorCategory", &M::OpenEyeColorCategory},
                                {"OpenFacePaintCategory", &M::OpenFacePaintCategory},
                                {"CleanScroll", &M::CleanScroll},
                                {"DeselectCategories", &M::DeselectCategories},
                                {"DeselectChoices", &M::DeselectChoices},
                                {"CloseEyes", &M::CloseEyes},
                                {"OpenEyes", &M::OpenEyes},
                                {"UpdateMesh", &M::UpdateMesh},
                                {"SetPaintLips", &M::SetPaintLips},
                                {"NextClicked", &M::NextClicked},
                                {"Undo", &M::Undo}})
        Registry::RegisterMethod(t, name, method);

    const std::string d = "DraggableMakeUpChoice";
    Registry::RegisterComponent<DraggableMakeUpChoice>(d);
    Registry::RegisterMethod(d, "OnClick", &DraggableMakeUpChoice::OnClick);
    Registry::RegisterMethod(d, "EndDrag", &DraggableMakeUpChoice::EndDrag);
    // MakeUpManager registers an OpenEyes too; the type name passed along tells the two apart.
    Registry::RegisterMethod(d, "OpenEyes", &DraggableMakeUpChoice::OpenEyes);
}

}  // namespace

void RegisterMakeUpTypes() {
    RegisterToolTypes();
    RegisterSalonTypes();
}
