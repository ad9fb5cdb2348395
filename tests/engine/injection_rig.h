#pragma once
// An injector over a recording sink and fake waits, on a 1920 x 1080 desktop.
#include "engine/input_injector.h"
#include "tests/engine/fake_waits.h"
#include "tests/engine/recording_sink.h"

struct InjectionRig {
  FakeClock clock;
  FakeStopSignal stop;
  FakeWaiter waiter{clock, stop};
  RecordingSink sink{clock};
  VirtualDesktop desktop{0, 0, 1920, 1080};
  InputInjector injector{sink, waiter, desktop};
};
