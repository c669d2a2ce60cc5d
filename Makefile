# Every entry point installs what it needs, configures, builds and runs.
JOBS    ?= $(shell nproc)
WERROR  := $(if $(CI),ON,OFF)
CMAKE    = cmake -G Ninja -DPM_WERROR=$(WERROR)
ARGS    ?=

.PHONY: all deps run sim pictures test test-dev test-asan test-web check-content bench web serve clean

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

test: test-dev test-asan check-content test-web

test-dev: deps build/dev/build.ninja
	cmake --build build/dev -j $(JOBS)
	ctest --test-dir build/dev -j $(JOBS) --output-on-failure

test-asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --test-dir build/asan -j $(JOBS) --output-on-failure

# The shipped content must pass the loader's checks (once it has any content files).
check-content: test-dev
	@if ls content/*.json content/*/*.json >/dev/null 2>&1; then \
	    ./build/dev/bagwright --check-content content; \
	else echo "check-content: no content files in content/ yet"; fi

# The game in a web page (build/web): the libraries are built once for WebAssembly from Debian's
# source packages into build/web-libs, then the page with Debian's emscripten. Its clang warns
# where GCC does not, and the other builds already hold warnings as errors: this one does not.
web: deps
	scripts/build-web-libs
	@[ -f build/web-obj/build.ninja ] || NODE_PATH=/usr/share/nodejs emcmake cmake -G Ninja -S . -B build/web-obj \
	    -DCMAKE_BUILD_TYPE=release -DPM_WERROR=OFF
	NODE_PATH=/usr/share/nodejs cmake --build build/web-obj -j $(JOBS)

# Serves build/web on 127.0.0.1 and prints the address: make serve [PORT=8080].
serve: web
	scripts/serve-web build/web --port $(or $(PORT),8080)

# The page in headless Chromium: whole games against the simulator, a kill, offline, pictures.
test-web: web build/dev/build.ninja
	cmake --build build/dev -j $(JOBS) --target bagwright bagwright-sim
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
