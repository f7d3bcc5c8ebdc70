/*
 * Sets its object's visibility once, at start, from the channel settings held then.
 */
#include "ads/AdShowIcon.h"

#include "ads/ClientIdeMessage.h"
#include "platform/core/GameObject.h"

void AdShowIcon::Start() { ChengeShow(ClientIdeMessage::settings.showAdIcon); }

void AdShowIcon::ChengeShow(bool show) { gameObject()->SetActive(show); }
