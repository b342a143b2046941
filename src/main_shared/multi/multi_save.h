// Saving and restoring a cooperative game on every machine at once.
#pragma once

void multi_request_save();
void multi_request_restore();
