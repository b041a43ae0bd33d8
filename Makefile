# make test   - install what is missing, build, run every test
# make demo   - build and show a Bose design (and the R package)
# make bench  - build and run the benchmarks
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release

.PHONY: deps configure build test cpp-test demo bench clean

deps:
	@bash scripts/ensure-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

cpp-test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test: cpp-test

demo: build
	@echo "oagen bose 3 4:"
	@$(BUILD)/oagen bose 3 4

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_counters_tabular=true; done

clean:
	rm -rf $(BUILD)
