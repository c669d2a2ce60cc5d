# Every entry point installs what it needs, configures, builds and runs.
JOBS    ?= $(shell nproc)
WERROR  := $(if $(CI),ON,OFF)
CMAKE    = cmake -G Ninja -DPM_WERROR=$(WERROR)
ARGS    ?=

.PHONY: all deps run test test-dev test-asan check-content bench clean

all: deps build/dev/build.ninja
	cmake --build build/dev -j $(JOBS)

deps:
	@scripts/install-deps

build/%/build.ninja: CMakeLists.txt
	$(CMAKE) -S . -B build/$* -DCMAKE_BUILD_TYPE=$*

run: all
	./build/dev/bagwright $(ARGS)

test: test-dev test-asan check-content

test-dev: deps build/dev/build.ninja
	cmake --build build/dev -j $(JOBS)
	ctest --test-dir build/dev -j $(JOBS) --output-on-failure

test-asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --test-dir build/asan -j $(JOBS) --output-on-failure

check-content: test-dev
	@if [ -d content ] && ./build/dev/bagwright --help 2>/dev/null | grep -q -- --check-content; then \
	    ./build/dev/bagwright --check-content content; fi

bench: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	./build/release/bagwright-bench

clean:
	rm -rf build
