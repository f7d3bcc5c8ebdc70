/*
 * Carries seven display settings, each false or 0 until Reflect fills it; the string keys in
 * Reflect are the names the host's data uses, so renaming one cuts that setting off.
 */
#pragma once
// How the host wants its native advert shown (part of PavoNaviteAdData).
#include "platform/core/Fields.h"

struct PavoADConfig {
    bool closeBgBtn = false;
    bool isTest = false;
    bool isTextBtn = false;
    int closeBtnWidth = 0;
    int closeBtnHeight = 0;
    int closePosX = 0;
    int closePosY = 0;

    void Reflect(platform::Fields& f) {
        f.Field("closeBgBtn", closeBgBtn);
        f.Field("isTest", isTest);
        f.Field("isTextBtn", isTextBtn);
        f.Field("closeBtnWidth", closeBtnWidth);
        f.Field("closeBtnHeight", closeBtnHeight);
        f.Field("closePosX", closePosX);
        f.Field("closePosY", closePosY);
    }
};
