// What the channels, the music and the movie sound share.
#pragma once

// Between a successful `plat_init_audio` and `plat_shutdown_audio`.
bool plat_audio_ready();

// Reports the sound library's last error, if there is one, on standard error.
void plat_check_al_error(const char* what);
