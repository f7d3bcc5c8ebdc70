#pragma once
// Registers the contest subsystem's components and scene-bound methods.
void RegisterContestTypes();
