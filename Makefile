BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build program configure setup bench clean

run: program
	$(BUILD)/geomirra

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/geomirra_bench

# The program and the modules it loads, and nothing else: a first start does not wait
# for the tests and the benchmarks to build.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target geomirra

# Everything: the program, its tests and its benchmarks.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

setup:
	./scripts/setup.sh

clean:
	rm -rf $(BUILD)
