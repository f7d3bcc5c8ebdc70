#pragma once
// Registers the gallery's scene types and methods.
void RegisterGalleryTypes();
