# Every entry point installs what it needs, configures, builds and runs.
JOBS    ?= $(shell nproc)
WERROR  := $(if $(CI),ON,OFF)
CMAKE    = cmake -G Ninja -DPM_WERROR=$(WERROR)
ARGS    ?=
# The browser's libraries depend only on Debian's source packages, so every clone shares them.
WEB_LIBS ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/bagwright/web-libs

.PHONY: all deps run sim pictures test build-dev test-dev build-asan test-asan test-web check-content bench web web-libs serve clean

all: deps build/dev/build.ninja
	cmake --build build/dev -j $(JOBS)

deps:
	@scripts/install-deps

build/%/build.ninja: CMakeLists.txt
	$(CMAKE) -S . -B build/$* -DCMAKE_BUILD_TYPE=$*

# The fuzzers need clang's libFuzzer; they build with the address and undefined-behaviour
# sanitizers on, apart from the other builds, so `make test` never pays for them.
build/fuzz/build.ninja: CMakeLists.txt
	$(CMAKE) -S . -B build/fuzz -DCMAKE_BUILD_TYPE=asan -DPM_FUZZ=ON \
	    -DCMAKE_CXX_COMPILER=clang++ -DPM_WERROR=OFF

# Only the game, as a player gets it (optimised, no development controls, no log lines):
# tests and benchmarks are not built to open the window.
run: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target bagwright
	./build/release/bagwright $(ARGS)

# Balance runs on an optimised build: make sim ARGS="--games 1000".
sim: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target bagwright-sim
	./build/release/bagwright-sim $(ARGS)

# A picture of every screen of two whole games the robot plays: make pictures [DIR=pictures].
pictures: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target bagwright
	scripts/game-pictures ./build/release/bagwright $(or $(DIR),pictures)

# The phases run side by side where they share no build: the browser's libraries (slow to
# configure, light on the processor) build while the native builds compile, and the dev tests
# run while the sanitizer build compiles. The sanitizer build follows the dev build rather than
# racing it, so two full compiles never share the memory.
test: deps
	$(MAKE) --no-print-directory -j4 --output-sync=target test-dev test-asan check-content test-web

# The whole-binary runs, the thousand-game soak and the autoplay against the simulator run in
# the dev build only, where they cost least: the sanitizers see the same code in the shorter games.
SLOW_TESTS := _whole$$|^Soak\.|^autoplay_matches_sim$$

build-dev: deps build/dev/build.ninja
	cmake --build build/dev -j $(JOBS)

test-dev: build-dev
	ctest --test-dir build/dev -j $(JOBS) --output-on-failure

build-asan: deps build/asan/build.ninja | build-dev
	cmake --build build/asan -j $(JOBS)

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --test-dir build/asan -j $(JOBS) --output-on-failure -E '$(SLOW_TESTS)'

# The shipped content must pass the loader's checks (once it has any content files).
check-content: build-dev
	@if ls content/*.json content/*/*.json >/dev/null 2>&1; then \
	    ./build/dev/bagwright --check-content content; \
	else echo "check-content: no content files in content/ yet"; fi

# The game in a web page (build/web): the libraries are built once for WebAssembly from Debian's
# source packages into WEB_LIBS, then the page with Debian's emscripten. Its clang warns
# where GCC does not, and the other builds already hold warnings as errors: this one does not.
web: web-libs
	@[ -f build/web-obj/build.ninja ] || NODE_PATH=/usr/share/nodejs emcmake cmake -G Ninja -S . -B build/web-obj \
	    -DCMAKE_BUILD_TYPE=release -DPM_WERROR=OFF -DPM_WEB_LIBS=$(WEB_LIBS)/prefix
	NODE_PATH=/usr/share/nodejs cmake --build build/web-obj -j $(JOBS)

web-libs: deps
	scripts/build-web-libs $(WEB_LIBS)

# Serves build/web on 127.0.0.1 and prints the address: make serve [PORT=8080].
serve: web
	scripts/serve-web build/web --port $(or $(PORT),8080)

# The page in headless Chromium: whole games against the simulator, a kill, offline, pictures.
test-web: web build-dev
	node --test tests/web/

bench: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	./build/release/bagwright-bench

# Each fuzz target for FUZZ_SECONDS seconds; a crash lands in fuzz/regressions/ and fails.
fuzz: deps build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS) --target fuzz_content_loader fuzz_scenario_reader fuzz_preferences fuzz_achievements fuzz_saved_game fuzz_records
	scripts/fuzz build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
