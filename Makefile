# The README's commands. Each one installs what it needs first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup build play test bench fuzz sanitize clean

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@scripts/play $(BUILD) $(ARGS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@scripts/bench $(BUILD)

# Each fuzz target for FUZZ_SECONDS (a minute by default), in build-fuzz.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/fuzz $(FUZZ_SECONDS)

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize.
sanitize:
	@scripts/sanitize

clean:
	rm -rf $(BUILD)
