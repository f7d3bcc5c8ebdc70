#pragma once
// The picture and material types that catalogue entries name. Reflecting a
// std::shared_ptr<T> field needs T complete (the walk has to know it is an
// asset), so the records' Reflect bodies include this header; the record
// headers themselves only forward-declare them.
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
