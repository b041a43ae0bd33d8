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

# --- sanitizers and fuzzing -------------------------------------------------
SAN_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_CXX ?= clang++-14
CORE_SOURCES = $(wildcard src/facade/*.cpp src/galois/*.cpp src/construct/*.cpp src/strength/*.cpp src/random/*.cpp src/select/*.cpp)

.PHONY: sanitize fuzz fuzz-cpp fuzz-r

sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOALIB_SANITIZE=ON -DOALIB_BENCH=OFF >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

$(FUZZ_BUILD)/fuzz_oalib: fuzz/fuzz_oalib.cpp $(CORE_SOURCES) | deps
	@mkdir -p $(FUZZ_BUILD)
	$(FUZZ_CXX) -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
	  -Isrc $(CORE_SOURCES) fuzz/fuzz_oalib.cpp -o $@

fuzz-cpp: $(FUZZ_BUILD)/fuzz_oalib
	@mkdir -p $(FUZZ_BUILD)/corpus
	ASAN_OPTIONS=allocator_may_return_null=1 $(FUZZ_BUILD)/fuzz_oalib -max_total_time=$(FUZZ_SECONDS) \
	  -rss_limit_mb=4096 -print_final_stats=1 $(FUZZ_BUILD)/corpus fuzz/corpus

fuzz: fuzz-cpp fuzz-r
