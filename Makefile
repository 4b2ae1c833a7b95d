# `make run` starts Pictavo, `make test` runs every test; both install what is missing and build first.
BUILD ?= build
JOBS ?= $(shell nproc)

# Where `make install` puts the station, and where `make run` and `make brevio` run it from: the
# program folder PREFIX/share/pictavo holds the programs and the operator's data, outside the build
# tree, so that neither a rebuild nor `make clean` touches the data.
PREFIX ?= $(HOME)/.local
INSTALL_PREFIX = $(abspath $(PREFIX))
STATION_FOLDER = $(INSTALL_PREFIX)/share/pictavo

# The fuzz targets, a clang build of their own; each runs FUZZ_SECONDS in `make fuzz-smoke`.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 25
FUZZ_INPUT_SECONDS ?= 10
FUZZ_TARGETS = state_file_fuzz station_start_fuzz call_log_fuzz message_list_fuzz picture_fuzz program_icons_fuzz \
  audio_input_fuzz

# The whole test suite once more with AddressSanitizer and UndefinedBehaviorSanitizer: a finding
# fails its test.
ASAN_BUILD ?= build-asan
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# libjack, libhamlib and libfftw3f (its planner's tables) allocate and never free that; loaded only
# with the engine library, they are unloaded with it and the leak check finds what they left, in a
# module it can no longer name. Linked into every program of this build, they stay loaded and what
# they hold stays reachable.
SANITIZE_LINK_FLAGS = $(SANITIZE_FLAGS) -Wl,--push-state,--no-as-needed,-ljack,-lhamlib,-lfftw3f,--pop-state
SANITIZER_SUPPRESSIONS = $(CURDIR)/scripts/sanitizers
# GCC's maybe-uninitialized warning misfires on code the sanitizers instrument (std::regex and
# std::function inlined, among others); the ordinary build still fails on it, this one only warns.
SANITIZE_COMPILE_FLAGS = $(SANITIZE_FLAGS) -Wno-error=maybe-uninitialized
# The sanitizers' runtime (GCC 12's, clang 14's) takes a library's thread-local block that happens
# to begin 16 bytes into a page for the layout of an old C library and reads a range out of the
# words before it: the leak check then scans that made-up range and crashes. libjpeg's thread-local
# SIMD flags, loaded with the JPEG coder, are such a block about once in 128 runs. Not followed,
# these blocks are still found through the C library's own table, so no leak goes unseen.
SANITIZE_RUNTIME_OPTIONS = intercept_tls_get_addr=0

.PHONY: all deps configure build station-folder run test brevio install uninstall clean fuzz-build fuzz-smoke \
  test-sanitized check-format check-layers analyze

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The programs, the engine and their files refreshed in the program folder; its data stays. A
# station once run in the build tree has its data carried over at the first refresh.
station-folder: build
	@cmake --install $(BUILD) --prefix $(INSTALL_PREFIX) --component program > /dev/null
	@scripts/carry-over-build-data $(BUILD)/bin $(STATION_FOLDER)
	@echo "Program folder: $(STATION_FOLDER)"

run: station-folder
	cd $(STATION_FOLDER) && ./pictavo

brevio: station-folder
	cd $(STATION_FOLDER) && ./brevio

# The station with the programs on the PATH, desktop entries, icons, metainfo and manual pages.
install: build
	cmake --install $(BUILD) --prefix $(INSTALL_PREFIX)

# Removes what `make install` (or `make run`) put into PREFIX; the operator's data stays.
uninstall:
	@scripts/uninstall $(INSTALL_PREFIX)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

fuzz-build: deps
	@cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz-smoke: fuzz-build
	ASAN_OPTIONS=$(SANITIZE_RUNTIME_OPTIONS) scripts/fuzz-smoke $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_INPUT_SECONDS) $(FUZZ_TARGETS)

test-sanitized: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_FLAGS="$(SANITIZE_COMPILE_FLAGS)" -DCMAKE_CXX_FLAGS="$(SANITIZE_COMPILE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_LINK_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)" > /dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:$(SANITIZE_RUNTIME_OPTIONS) \
	LSAN_OPTIONS=suppressions=$(SANITIZER_SUPPRESSIONS)/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$(SANITIZER_SUPPRESSIONS)/ubsan.supp \
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

check-format: deps
	@scripts/check-format

# No include or CMake link runs from a folder to one above it.
check-layers:
	@scripts/check-layers

# clang-tidy with the checks of .clang-tidy on every file the build compiles; any finding fails.
analyze: build
	@scripts/analyze $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(ASAN_BUILD)
