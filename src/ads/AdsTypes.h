#pragma once
// Registers the host bridge's receiver and the methods the host calls by
// name, the ads service, the channel-dependent settings buttons and the
// native advert canvases.
void RegisterAdsTypes();
