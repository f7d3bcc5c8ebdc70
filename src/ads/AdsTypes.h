#pragma once
// Registers the host bridge's receiver and the methods the host calls by name.
void RegisterAdsTypes();
