BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench clean

run: build
	./$(BUILD)/geomirra

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/geomirra_bench

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

setup:
	./scripts/setup.sh

clean:
	rm -rf $(BUILD)
