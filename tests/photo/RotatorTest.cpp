// The turntable: a degree per 1.5 pixels about y with the start pose's pitch
// and roll, the 201-step return that lands on the start pose exactly, and a
// grab that stops the return where it is.
#include <gtest/gtest.h>

#include <cmath>

#include "photo/Rotator.h"
#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class RotatorTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        chick = GameObject::Create("ChickHolder");
        chick->transform()->localRotation = Quaternion::Euler(10, 30, 5);
        rotator = chick->AddComponent<Rotator>();
        rotator->rotationObject = chick;
        Frames(1);
    }
    Vector3 Euler() const { return chick->transform()->eulerAngles(); }

    // Frames longer than a step's wait and shorter than two: one step a frame.
    static constexpr float kFrame = 0.015f;

    GameObject* chick = nullptr;
    Rotator* rotator = nullptr;
};

TEST_F(RotatorTest, ThirtyPixelsRightTurnMinusTwentyDegrees) {
    rotator->BeginTurn({100, 400, 0});
    rotator->Turn({130, 400, 0});
    EXPECT_NEAR(Signed(Euler().y), 10.0f, 1e-3f);  // 30 - 20
    EXPECT_NEAR(Euler().x, 10.0f, 1e-3f);
    EXPECT_NEAR(Euler().z, 5.0f, 1e-3f);
    EXPECT_NEAR(rotator->delta, 20.0f, 1e-5f);
    rotator->Turn({85, 410, 0});  // 45 pixels back: +30 degrees
    EXPECT_NEAR(Signed(Euler().y), 40.0f, 1e-3f);
    EXPECT_NEAR(Euler().x, 10.0f, 1e-3f);
}

TEST_F(RotatorTest, FirstMoveWithoutAGrabOnlyRemembersThePointer) {
    rotator->Turn({300, 400, 0});
    EXPECT_NEAR(Signed(Euler().y), 30.0f, 1e-3f);
    EXPECT_EQ(rotator->lastMousePos, (Vector3{300, 400, 0}));
}

TEST_F(RotatorTest, ReturnTakesTwoHundredAndOneStepsAndEndsOnTheStartPose) {
    const Quaternion start = chick->transform()->rotation();
    rotator->BeginTurn({100, 400, 0});
    rotator->Turn({190, 400, 0});  // -60 degrees
    rotator->EndTurn();            // step 1 runs at once, then one step a frame
    int frames = 0;
    while (rotator->isReturning() && frames < 400) {
        MainLoop::RunFrames(1, kFrame);
        ++frames;
    }
    // 201 steps, the routine ending after the last one's wait.
    EXPECT_EQ(frames, 201);
    EXPECT_EQ(chick->transform()->rotation(), start);
    EXPECT_EQ(rotator->lastMousePos, Vector3::zero());
}

TEST_F(RotatorTest, ReturnSlowsDownTowardsTheEnd) {
    rotator->BeginTurn({100, 400, 0});
    rotator->Turn({190, 400, 0});
    rotator->EndTurn();
    auto angle = [&] { return std::fabs(Signed(Euler().y) - 30.0f); };
    const float a0 = angle();
    MainLoop::RunFrames(20, kFrame);
    const float early = a0 - angle();
    MainLoop::RunFrames(150, kFrame);
    const float before = angle();
    MainLoop::RunFrames(20, kFrame);
    EXPECT_GT(early, before - angle());
}

TEST_F(RotatorTest, GrabDuringTheReturnStopsItWhereItIs) {
    rotator->BeginTurn({100, 400, 0});
    rotator->Turn({190, 400, 0});
    rotator->EndTurn();
    MainLoop::RunFrames(30, kFrame);
    const float caught = Signed(Euler().y);
    ASSERT_GT(std::fabs(caught - 30.0f), 1.0f);
    rotator->BeginTurn({200, 400, 0});
    MainLoop::RunFrames(30, kFrame);
    EXPECT_NEAR(Signed(Euler().y), caught, 1e-4f);
    rotator->Turn({203, 400, 0});  // the new drag starts from the caught angle
    EXPECT_NEAR(Signed(Euler().y), caught - 2.0f, 1e-3f);
}

}  // namespace
