#pragma once

// Registers "CatItem", the template of one shop row.
void RegisterCatItemTemplate();
