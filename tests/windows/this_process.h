/*
 * Offers the process id in a plain type, without windows.h.
 */
#pragma once

unsigned long ThisProcessId();
