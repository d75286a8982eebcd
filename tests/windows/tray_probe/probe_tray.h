#pragma once

// Subclasses the probe's window and places its icon in the notification area.
void StartProbe();
