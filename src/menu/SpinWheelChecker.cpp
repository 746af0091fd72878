/*
 * Reads the stored spin count on enabling, then turns the wheel by a fixed angle per frame while
 * that count is positive.
 */
#include "menu/SpinWheelChecker.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "record/PrefKeys.h"

void SpinWheelChecker::OnEnable() {
  SpinnerTurns = record::Get(engine::Prefs(), record::kSpinnerTurns);
}

void SpinWheelChecker::Update() {
  if (SpinnerTurns > 0) gameObject().rect().localRotation += speed;
}
