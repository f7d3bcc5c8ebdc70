// The placed sticker: the handle's turn and scale with the clamp, the frame
// that keeps its line width, the drag limits of the picture, the fade of the
// frame and buttons, and the drag routing by the object the drag began on.
#include <gtest/gtest.h>

#include <cmath>

#include "photo/Sticker.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// The RectTransform is handed over at creation, which is what makes the static_cast valid.
// Parenting comes first and keeps the local values, so position and size are then given in the
// parent's space; a null parent leaves the object at the root.
GameObject* UiObject(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    auto* go = GameObject::Create(name, std::make_unique<RectTransform>());
    auto* rt = static_cast<RectTransform*>(go->transform());
    if (parent) rt->SetParent(parent, false);
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

// Builds by hand the small part of the scene that a sticker needs: camera, canvas, enlarged frame
// with its two limit corners, and the sticker with its three children.
class StickerTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->localPosition = {0, 0, -10};
        camera = cam->AddComponent<Camera>();
        GameObject* canvasGo = UiObject("Canvas", nullptr, {}, {576, 1024});
        canvasGo->AddComponent<Canvas>();
        // A picture frame enlarged as the chosen one is, with its limits.
        frame = UiObject("Frame", canvasGo->transform(), {0, 0}, {150, 276});
        frame->transform()->localScale = {1.7f, 1.7f, 1};
        tr = UiObject("TR", frame->transform(), {60, 100}, {2, 2});
        bl = UiObject("BL", frame->transform(), {-60, -110}, {2, 2});
        GameObject* holder = UiObject("StickersHolder", frame->transform(), {}, {150, 276});
        GameObject* go = UiObject("Sticker", holder->transform(), {0, 0}, {48, 36});
        go->AddComponent<Image>();
        // The order of creation matters: the frame is child 0, the handle child 1 and the delete
        // button child 2, and the helpers and tests below reach them by these indices.
        UiObject("Rect", go->transform(), {}, {48, 36})->AddComponent<Image>();
        handle = UiObject("RotationAndResize", go->transform(), {24, 18}, {30, 30});
        handle->AddComponent<Image>();
        UiObject("Icon", handle->transform(), {}, {20, 20})->AddComponent<Image>();
        UiObject("Delete", go->transform(), {-24, 18}, {30, 30})->AddComponent<Image>();
        sticker = go->AddComponent<Sticker>();
        sticker->dragLimitTR = tr;
        sticker->dragLimitBL = bl;
        // Called by hand once the children exist and both limits are set.
        sticker->Awake();
        Frames(1);
    }

    Vector3 Centre() const { return sticker->transform()->position(); }
    // Euler angles come back between 0 and 360, so 323 is turned into -37 to compare with signed
    // values.
    float ZAngle() const {
        float z = sticker->transform()->eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    RectTransform* FrameRect() const {
        return static_cast<RectTransform*>(sticker->transform()->GetChild(0));
    }
    // Reads only the child's own image; the icon inside the handle lies one level deeper and is
    // checked separately.
    float ChildAlpha(int child) const {
        return sticker->transform()->GetChild(child)->gameObject()->GetComponent<Image>()->color.a;
    }

    Camera* camera = nullptr;
    GameObject *frame = nullptr, *tr = nullptr, *bl = nullptr, *handle = nullptr;
    Sticker* sticker = nullptr;
};

struct HandleCase {
    float distance;  // world units straight to the right of the centre
    float scale;
};

TEST_F(StickerTest, HandleTurnsAndScalesWithTheClamp) {
    // The scale is twice the distance, held between 0.9 and 1.75: 0.5 gives 1.0, 0.3 gives 0.6 and
    // is raised to 0.9, 1.2 gives 2.4 and is cut to 1.75, 0.7 gives 1.4. The cases share one
    // sticker, so the scale must come from the distance alone and not build on the last one.
    const HandleCase cases[] = {{0.5f, 1.0f}, {0.3f, 0.9f}, {1.2f, 1.75f}, {0.7f, 1.4f}};
    for (const auto& c : cases) {
        sticker->TurnAndScaleTowards(Centre() + Vector3{c.distance, 0, 0});
        EXPECT_NEAR(sticker->transform()->localScale.x, c.scale, 1e-5f) << c.distance;
        EXPECT_EQ(sticker->transform()->localScale.z, 1.0f);
        // A pointer straight to the right is at 0 degrees, less the fixed 37. That is about the
        // angle at which the handle sits, atan(18 / 24) = 36.9, so the handle ends up under the
        // pointer.
        EXPECT_NEAR(ZAngle(), -37.0f, 1e-3f) << c.distance;
    }
}

TEST_F(StickerTest, HandleAngleFollowsThePointer) {
    // Straight up is 90 degrees from the centre: the sticker turns 90 - 37.
    sticker->TurnAndScaleTowards(Centre() + Vector3{0, 0.5f, 0});
    EXPECT_NEAR(ZAngle(), 53.0f, 1e-3f);
}

TEST_F(StickerTest, FrameKeepsItsLineWidthAndButtonsStayUpright) {
    sticker->TurnAndScaleTowards(Centre() + Vector3{0, 0.6f, 0});  // scale 1.2, turned 53 degrees
    RectTransform* rect = FrameRect();
    // The frame undoes its parent's scale, 1.2 x 1 / 1.2 = 1, so its lines stay equally thick, and
    // grows by its size instead: 48 becomes 57.6 and 36 becomes 43.2.
    EXPECT_NEAR(rect->localScale.x, 1.0f / 1.2f, 1e-5f);
    EXPECT_NEAR(rect->localScale.z, 1.0f / 1.2f, 1e-5f);
    EXPECT_NEAR(rect->sizeDelta.x, 48 * 1.2f, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta.y, 36 * 1.2f, 1e-3f);
    for (int child : {1, 2}) {
        Quaternion q = sticker->transform()->GetChild(child)->rotation();
        // A w of 1 or -1 both mean no rotation, hence the absolute value; the buttons have
        // cancelled the sticker's 53 degrees.
        EXPECT_NEAR(std::fabs(q.w), 1.0f, 1e-5f) << child;
    }
}

TEST_F(StickerTest, DragBeyondTheCornersStopsAtTheLimits) {
    // Taken in world space, so the frame's scale of 1.7 is already in the limits.
    const Vector3 trw = tr->transform()->position(), blw = bl->transform()->position();
    sticker->MoveTo(trw + Vector3{2, 3, 0});
    EXPECT_NEAR(Centre().x, trw.x, 1e-4f);
    EXPECT_NEAR(Centre().y, trw.y, 1e-4f);
    sticker->MoveTo(blw - Vector3{1, 1, 0});
    EXPECT_NEAR(Centre().x, blw.x, 1e-4f);
    EXPECT_NEAR(Centre().y, blw.y, 1e-4f);
    // Inside the rectangle the sticker goes where the pointer is.
    const Vector3 mid = (trw + blw) * 0.5f;
    sticker->MoveTo(mid);
    EXPECT_NEAR(Centre().x, mid.x, 1e-4f);
    EXPECT_NEAR(Centre().y, mid.y, 1e-4f);
}

TEST_F(StickerTest, FrameFadesInTwentyStepsAndAGrabStopsTheFade) {
    PointerEventData e;
    sticker->OnEndDrag(e);
    EXPECT_TRUE(sticker->isFading());
    EXPECT_EQ(ChildAlpha(0), 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(ChildAlpha(0), 0.5f, 0.06f);
    EXPECT_NEAR(handle->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->color.a, ChildAlpha(0), 1e-6f);
    // Grabbed again within the second: opaque at once, the fade stopped.
    e.pointerPressRaycast.gameObject = sticker->gameObject();
    sticker->OnBeginDrag(e);
    EXPECT_FALSE(sticker->isFading());
    EXPECT_EQ(ChildAlpha(2), 1.0f);
    sticker->OnEndDrag(e);
    Seconds(1.1f);
    EXPECT_FALSE(sticker->isFading());
    EXPECT_EQ(ChildAlpha(0), 0.0f);
    EXPECT_EQ(ChildAlpha(1), 0.0f);
}

TEST_F(StickerTest, DragMovesOnlyWhenItBeganOnThePictureOrTheHandle) {
    const Vector3 start = Centre();
    // What was grabbed is the press hit; the object under the pointer when
    // the drag begins (a quick drag is past it by then) does not count.
    GameObject* deleteButton = sticker->transform()->GetChild(2)->gameObject();
    PointerEventData e;
    e.position = {288 + 20, 512 + 20};
    e.pointerPressRaycast.gameObject = deleteButton;
    e.pointerCurrentRaycast.gameObject = sticker->gameObject();
    sticker->OnBeginDrag(e);
    sticker->OnDrag(e);
    EXPECT_EQ(Centre(), start);
    EXPECT_EQ(sticker->transform()->localScale.x, 1.0f);
    sticker->OnEndDrag(e);
    e.pointerPressRaycast.gameObject = sticker->gameObject();  // "Sticker"
    e.pointerCurrentRaycast.gameObject = deleteButton;
    sticker->OnBeginDrag(e);
    sticker->OnDrag(e);
    const Vector3 expected = camera->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    EXPECT_NEAR(Centre().x, expected.x, 1e-4f);
    EXPECT_NEAR(Centre().y, expected.y, 1e-4f);
}

}  // namespace
