#pragma once

// What the cats earn while the game is away: a share of the income for the minutes gone.
namespace Earnings {

double ForTimeAway(double totalMinutes);
// Adds that amount to the coins.
void PayTimeAway(double totalMinutes);

} // namespace Earnings
