/*
 * Hands the finished picture to GalleryStore stamped with the current time, turns a Full or Failed
 * outcome into a toast, and later passes the contest place to the same store.
 */
#include "gallery/GalleryCapture.h"

#include "ads/ClientIdeSystem.h"
#include "gallery/GalleryStore.h"
#include "platform/data/Clock.h"

void GalleryCapture::Keep(const platform::Texture2D& picture) {
    const GalleryStore::SaveResult r = GalleryStore::Save(picture, platform::Clock::Now());
    if (r.outcome == GalleryStore::Outcome::Full) ClientIdeSystem::Control(ClientIde::Toast, kFullNotice);
    if (r.outcome == GalleryStore::Outcome::Failed) ClientIdeSystem::Control(ClientIde::Toast, kFailedNotice);
}

void GalleryCapture::Placed(int place) { GalleryStore::RecordPlace(place); }
