// Choosing the control type and changing its bindings.
#pragma once

void kconfig_control_type_menu();
void joystick_calibration_notice();
