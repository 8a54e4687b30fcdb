# The README's commands. Each one installs what it needs first.
BUILD ?= build
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
JOBS ?= $(shell nproc)

.PHONY: setup build play test bench fuzz sanitize clean web serve-web web-test web-bench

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

# The game as a web page (WebAssembly): build it, serve it on this machine, test it in Chromium.
web:
	@scripts/web-build $(WEB_BUILD)

serve-web: web
	@scripts/serve-web $(WEB_BUILD)/page $(WEB_PORT)

web-test:
	@scripts/web-test $(WEB_BUILD)

web-bench:
	@scripts/web-test --bench $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
