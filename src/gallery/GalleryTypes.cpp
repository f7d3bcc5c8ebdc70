/*
 * Registers PopUpGallery as a component, then its methods under the same type name so that they
 * can be found by string. The names are plain text: renaming a method in C++ does not change them.
 */
#include "gallery/GalleryTypes.h"

#include "gallery/PopUpGallery.h"
#include "platform/core/Registry.h"

using platform::Registry;

void RegisterGalleryTypes() {
    const std::string t = "PopUpGallery";
    Registry::RegisterComponent<PopUpGallery>(t);
    Registry::RegisterMethod(t, "Open", &PopUpGallery::Open);
    Registry::RegisterMethod(t, "Close", &PopUpGallery::Close);
    Registry::RegisterMethod(t, "Refresh", &PopUpGallery::Refresh);
    Registry::RegisterMethod(t, "CloseViewer", &PopUpGallery::CloseViewer);
    Registry::RegisterMethod(t, "DeleteShown", &PopUpGallery::DeleteShown);
    Registry::RegisterMethod(t, "SaveShown", &PopUpGallery::SaveShown);
    Registry::RegisterMethod(t, "ShareShown", &PopUpGallery::ShareShown);
}
