#pragma once

#include "foundation/Singleton.h"

// Its object's transform is the coin layer, the parent of every floating coin text.
class CoinHandler : public Wenlo::Singleton<CoinHandler> {};
