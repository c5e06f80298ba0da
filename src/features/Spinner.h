#pragma once

#include "foundation/Singleton.h"

class Cat;

// Decides what a surprise box becomes.
class Spinner : public Wenlo::Singleton<Spinner> {
  public:
    // Resolves the box into an unboxed cat of the kind it carries and seats it on its space.
    void ShowSupriseBox(Cat& cat);
};
