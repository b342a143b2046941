// Scoring, and the ships that it earns.
#pragma once

void add_score_points(int points);
void add_bonus_score(int points);
