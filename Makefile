# `make run` starts Pictavo, `make test` runs every test; both install what is missing and build first.
BUILD ?= build
JOBS ?= $(shell nproc)
RUN_PROGRAM ?= pictavo

.PHONY: all deps configure build run test brevio clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/bin && ./$(RUN_PROGRAM)

brevio: build
	cd $(BUILD)/bin && ./brevio

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
