# Quoxel: `make run` to play, `make test` to run the whole suite.
# Both install what is missing first (Debian packages, through apt-get).

MAKEFLAGS += --no-print-directory

BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean

all: build

deps:
	@tools/install-deps build

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) > /dev/null

build: configure
	@cmake --build $(BUILD) --parallel $(JOBS)

run: build
	@echo "The window is not built yet: the rules and the computer player are."

test: build
	@cd $(BUILD) && ctest --output-on-failure --parallel $(JOBS)

clean:
	rm -rf $(BUILD)
