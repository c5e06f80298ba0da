#include "features/Spinner.h"

#include "board/Cat.h"
#include "board/Space.h"

void Spinner::ShowSupriseBox(Cat& cat) {
    cat.data = Cat::Data(cat.data.mapId, cat.data.catId, true, false);
    if (Space* space = cat.space.get()) space->ApplyCat(&cat);
}
