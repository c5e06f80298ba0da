#pragma once

// Registers the board's templates: the space, the cat, the four decorations and the pooled
// effects (floating coin, box puff, merge burst, experience collector, tap ripple).
void RegisterBoardTemplates();
