# SPDX-License-Identifier: MIT
# Quoxel: `make run` to play, `make test` to run the whole suite.
# Both install what is missing first (Debian packages, through apt-get).

MAKEFLAGS += --no-print-directory

BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# Every check below that starts the game or the benchmarks (leakcheck, bench, screenshot,
# screenreader) runs it as the tests run: with a home and XDG folders of its own, so that a
# player's kept settings change no figure and are never written.
HERMETIC = tests/hermetic

# Every build folder is Ninja's: after a one-line edit it rebuilds what the line touches and has
# nothing else to look over. A folder that another generator made is made afresh first. A folder
# configured with the same settings before is left to Ninja, which runs CMake again itself when a
# CMakeLists.txt changes. Usage: $(call cmake_configure,FOLDER,SETTINGS)
cmake_configure = if [ -f $(1)/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' $(1)/CMakeCache.txt; \
	then echo "$(1): made afresh for Ninja"; rm -rf $(1); fi; \
	if [ ! -f $(1)/build.ninja ] || [ "$$(cat $(1)/.configured 2> /dev/null)" != '$(2)' ]; then \
	cmake -G Ninja -S . -B $(1) $(2) > /dev/null && echo '$(2)' > $(1)/.configured; fi

.PHONY: all deps configure build run test quick lint sanitize leakcheck bench screenshot translations test-releases screenreader screenreader-releases clean

all: build

deps:
	@tools/install-deps build

configure: deps
	@$(call cmake_configure,$(BUILD),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE))

build: configure
	@cmake --build $(BUILD) --parallel $(JOBS)

run: build
	@tools/install-deps run
	@$(BUILD)/src/quoxel

# The whole suite, the soak included, built with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-sanitize
sanitize: deps
	@tools/install-deps test
	@$(call cmake_configure,$(SANITIZE_BUILD),-DCMAKE_BUILD_TYPE=Debug -DQUOXEL_SANITIZE=ON)
	@cmake --build $(SANITIZE_BUILD) --parallel $(JOBS)
	@cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure --parallel $(JOBS) --label-exclude install

# A scripted session of the real program under valgrind memcheck, on a virtual X server.
leakcheck: build
	@tools/install-deps leakcheck
	@$(HERMETIC) tools/leakcheck $(BUILD)/src/quoxel $(BUILD)/leakcheck.log

# Benchmarks, each beside the toolkit's floor, in an optimised build of their own.
BENCH_BUILD ?= build-bench
# One core for everything measured, so that the game and its floor run alike.
CORE ?= taskset -c $(shell expr $(JOBS) - 1)
PIN ?= $(HERMETIC) $(CORE)
bench: deps
	@tools/install-deps bench
	@$(call cmake_configure,$(BENCH_BUILD),-DCMAKE_BUILD_TYPE=Release -DQUOXEL_BENCHMARKS=ON)
	@cmake --build $(BENCH_BUILD) --parallel $(JOBS) --target quoxel bench_computer bench_window bench_reasoning bench_startup startup_game startup_floor startup_oneline bench_session
	@$(PIN) $(BENCH_BUILD)/bench/bench_computer
	@$(PIN) $(BENCH_BUILD)/bench/bench_window
	@# The same clicks on a virtual X server, which keeps a core of its own.
	@$(HERMETIC) tests/run-on-x11 $(CORE) $(BENCH_BUILD)/bench/bench_window
	@$(PIN) $(BENCH_BUILD)/bench/bench_reasoning
	@$(PIN) $(BENCH_BUILD)/bench/bench_startup $(BENCH_BUILD)/bench/startup_game $(BENCH_BUILD)/bench/startup_floor $(BENCH_BUILD)/bench/startup_oneline 21
	@$(PIN) $(BENCH_BUILD)/bench/bench_session
	@$(PIN) $(BENCH_BUILD)/bench/bench_session --boxes
	@$(PIN) $(BENCH_BUILD)/bench/bench_session --reasoning
	@# Message boxes on a virtual X server with real keys, under Fusion, Windows and Adwaita.
	@$(HERMETIC) tests/run-on-x11 bench/x11-boxes $(BENCH_BUILD)/src/quoxel

# The README's picture of the window, taken under a virtual X server.
screenshot: build
	@tools/install-deps screenshot
	@$(HERMETIC) tools/screenshot $(BUILD)/src/quoxel doc/quoxel.png

test: build
	@tools/install-deps test
	@cd $(BUILD) && ctest --output-on-failure --parallel $(JOBS)

# The same `make test` in new roots of Debian 13 and unstable (RELEASES), made with mmdebstrap
# and kept in /var/cache/quoxel between runs. Needs root.
RELEASES ?= trixie sid
test-releases:
	@tools/install-deps test
	@JOBS=$(JOBS) tools/test-releases $(RELEASES)

# `make screenreader` in a new Debian 13 root (Orca 48, Qt 6.8), as test-releases makes it. Needs root.
SCREENREADER_RELEASES ?= trixie
screenreader-releases:
	@tools/install-deps test
	@JOBS=$(JOBS) tools/test-releases --target screenreader $(SCREENREADER_RELEASES)

# What Orca speaks while the real program is played, by keys alone: the window, the modes, moves,
# the reasoning window, the score, How to play and the menu. Its own Orca, buses and display,
# beside another Orca of the same user that it must leave running.
screenreader: build
	@tools/install-deps screenreader
	@$(HERMETIC) tests/beside-orca tests/run-on-x11 dbus-run-session -- tests/check-orca $(BUILD)/src/quoxel

# The edit-test loop: the tests of the rules, the computer and the window through its real widgets
# on the offscreen platform, with a smaller soak (two random sessions of 1000 actions instead of
# eight of 2000). It leaves out what starts servers or a packager, or the program on a command line:
# the real X and Wayland sessions, the command lines and the install and package checks; `make
# test` runs them.
quick: build
	@tools/install-deps test
	@cd $(BUILD) && QUOXEL_SOAK_SESSIONS=2 QUOXEL_SOAK_ACTIONS=1000 \
	  ctest --output-on-failure --parallel $(JOBS) --label-exclude '^(slow|desktop|install|program)$$'

# The sources formatted by .clang-format, and clean under .clang-tidy: clang-tidy runs beside the
# compiler of a build of its own (tests/clang-tidy-unit), so only what changed since the last lint
# is checked again.
LINT_BUILD ?= build-lint
LINT_SETTINGS = -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER_LAUNCHER=$(CURDIR)/tests/clang-tidy-unit \
	-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
lint: deps
	@tools/install-deps lint
	@tests/check-format
	@$(call cmake_configure,$(LINT_BUILD),$(LINT_SETTINGS))
	@QUOXEL_LINT_CORES=$(JOBS) cmake --build $(LINT_BUILD) --parallel $(JOBS)

# The catalogues in translations/ brought up to date with the sources: new texts come in as
# unfinished, texts gone from the sources go out (doc/TRANSLATING.md).
translations: configure
	@cmake --build $(BUILD) --target update_translations

clean:
	rm -rf $(BUILD)
