#pragma once
#include "foundation/ManagerSingleton.h"
namespace Wenlo {
class AdMobInitiator : public ManagerSingleton<AdMobInitiator> {};
class VideoAdsInitiator : public ManagerSingleton<VideoAdsInitiator> {};
} // namespace Wenlo
