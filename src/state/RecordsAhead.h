#pragma once

// Reads the saved records' files at once, before the scene that opens them is built: their
// first reads then wait for no hand-over to the file worker each (File::ReadAhead).
void ReadRecordsAhead();
