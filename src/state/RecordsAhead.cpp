/*
 * Lists the five record types whose files are read together in one File::ReadAhead call, in the
 * order a start opens them.
 */
#include "state/RecordsAhead.h"

#include "foundation/File.h"
#include "foundation/PlayerPrefs.h"
#include "state/AchievementData.h"
#include "state/DoubleSpeedRecord.h"
#include "state/GameData.h"
#include "state/OfflineData.h"

void ReadRecordsAhead() {
    // In the order a start opens them.
    Wenlo::File::ReadAhead<GameData, Wenlo::PlayerPrefs, AchievementData, DoubleSpeedRecord,
                           OfflineData>();
}
