#pragma once
// Registers the photo shoot's components and the methods its scenes bind.
void RegisterPhotoTypes();
