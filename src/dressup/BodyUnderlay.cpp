#include "dressup/BodyUnderlay.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SkinnedMeshRenderer.h"

using namespace platform;

void BodyUnderlay::Draw(RenderContext& context) {
    auto* body = gameObject()->GetComponent<SkinnedMeshRenderer>();
    if (!body || !body->enabled() || body->sharedMaterials.empty() || !body->sharedMaterials[0]) return;
    const Material& m = *body->sharedMaterials[0];
    auto texture = m.mainTexture();
    if (!texture) return;
    // The body mesh spans the frame, one unit wide, centred on the object.
    context.DrawTextureInLocalRect(*texture, *transform(), {-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, m.color());
}
