#pragma once

#include "foundation/Singleton.h"

// The automatic player; while it exists and the saved switch is on, presses on cats are refused.
class AutoPlay : public Wenlo::Singleton<AutoPlay> {};
