# make test   - install what is missing, build, run every test
# make demo   - build and show a Bose design (and the R package)
# make bench  - build and run the benchmarks
# make sanitize, make tsan, make r-valgrind, make fuzz - the reliability checks
# make sources - rewrite the object lists in src/Makevars after adding a file
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release -DOALIB_TESTS=ON -DBUILD_TESTING=ON -DOALIB_BENCH=ON

.PHONY: deps sources sources-check configure build test cpp-test demo bench clean

deps:
	@bash scripts/ensure-deps.sh

# src/Makevars lists every source of its folders, for CMake and R alike.
sources:
	@bash scripts/sources.sh

sources-check:
	@bash scripts/sources.sh --check

configure: deps sources-check
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

cpp-test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test: cpp-test r-test r-check

demo: build r-install
	@echo "oagen bose 3 4:"
	@$(BUILD)/oagen bose 3 4
	@R_LIBS=$(CURDIR)/$(RLIB) Rscript -e 'library(oalib); cat("R: oa_bose(3)\n"); print(oa_bose(3))' \
	  -e 'set.seed(1); cat("R: set.seed(1); oa_addelkemp(3, randomize = TRUE)\n"); print(oa_addelkemp(3, randomize = TRUE))'

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_counters_tabular=true; done

clean:
	rm -rf $(BUILD)

# --- R package ---------------------------------------------------------------
# The package is built into a tarball under $(BUILD)/r, installed from it into
# ./$(RLIB), tested there with testthat and checked with R CMD check.
RLIB ?= rlib
R_BUILD = $(BUILD)/r
R_TARBALL = oalib_$(shell sed -n 's/^Version: *//p' DESCRIPTION).tar.gz
R_ENV = MAKEFLAGS=-j$(JOBS) _R_CHECK_FORCE_SUGGESTS_=false

.PHONY: r-build r-install r-test r-check r-bench

r-build: deps sources-check
	@mkdir -p $(R_BUILD)
	@cd $(R_BUILD) && rm -f $(R_TARBALL) && $(R_ENV) R CMD build --no-manual $(CURDIR) >build.log 2>&1 \
	  || { cat build.log; exit 1; }

r-install: r-build
	@mkdir -p $(RLIB)
	@$(R_ENV) R CMD INSTALL --library=$(RLIB) $(R_BUILD)/$(R_TARBALL) >$(R_BUILD)/install.log 2>&1 \
	  || { cat $(R_BUILD)/install.log; exit 1; }
	@echo "oalib installed into $(RLIB)"

r-test: r-install
	@cd tests && R_LIBS=$(CURDIR)/$(RLIB) Rscript -e 'library(testthat)' \
	  -e 'test_dir("testthat", package = "oalib", load_package = "installed", reporter = "summary")'

# Fails on an ERROR or a WARNING; NOTEs are listed. The checked installation
# is stripped of debug information (R CMD INSTALL --strip, keeping the
# symbols), as a distribution would ship it.
r-check: r-build
	@cd $(R_BUILD) && rm -rf oalib.Rcheck && { $(R_ENV) _R_SHLIB_STRIP_=true R_STRIP_SHARED_LIB="strip --strip-debug" R CMD check --no-manual $(R_TARBALL) >check.log 2>&1 \
	  || { cat check.log; exit 1; }; }
	@grep -E '\.\.\. (NOTE|WARNING|ERROR)$$|^Status:' $(R_BUILD)/check.log
	@! grep -qE '^Status:.*(WARNING|ERROR)' $(R_BUILD)/check.log || { cat $(R_BUILD)/check.log; exit 1; }

r-bench: r-install
	@R_LIBS=$(CURDIR)/$(RLIB) Rscript bench/bench_r.R
	@R_LIBS=$(CURDIR)/$(RLIB)$(if $(PEERS),:$(PEERS)) Rscript bench/bench_aberration.R

# --- sanitizers and fuzzing -------------------------------------------------
SAN_BUILD ?= build-sanitize
TSAN_BUILD ?= build-tsan
TSAN_CXX ?= g++
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_CXX ?= clang++-14

.PHONY: sanitize tsan fuzz fuzz-cpp fuzz-r r-valgrind

# The entry points' R tests under valgrind: any invalid access, and any leak
# definitely lost, fails the run.
VALGRIND = valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite --suppressions=tests/valgrind/r.supp --quiet
r-valgrind: r-install
	@R_LIBS=$(CURDIR)/$(RLIB) R --vanilla --quiet -d "$(VALGRIND)" -f tests/valgrind/entrypoints.R

# Fresh allocations are filled with 0xbe bytes, so a design cell that a
# construction leaves unwritten shows up as an out-of-range symbol.
sanitize: deps sources-check
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOALIB_SANITIZE=ON -DOALIB_BENCH=OFF >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1:max_malloc_fill_size=2147483647 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The C++ tests whose names contain "Thread", under ThreadSanitizer; any
# race report fails the run.
tsan: deps sources-check
	@cmake -S . -B $(TSAN_BUILD) -DCMAKE_CXX_COMPILER=$(TSAN_CXX) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DOALIB_TSAN=ON -DOALIB_BENCH=OFF >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target oalib_tests
	@cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	  ctest --output-on-failure -j $(JOBS) -R Thread --no-tests=ignore

# libFuzzer over the object interface, built by CMake (OALIB_FUZZ) with clang.
fuzz-cpp: deps sources-check
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DCMAKE_BUILD_TYPE=Debug \
	  -DBUILD_SHARED_LIBS=OFF -DOALIB_FUZZ=ON -DOALIB_TESTS=OFF -DOALIB_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_oalib
	@mkdir -p $(FUZZ_BUILD)/corpus
	ASAN_OPTIONS=allocator_may_return_null=1 $(FUZZ_BUILD)/fuzz_oalib -max_total_time=$(FUZZ_SECONDS) \
	  -rss_limit_mb=4096 -print_final_stats=1 $(FUZZ_BUILD)/corpus fuzz/corpus

fuzz-r: r-install
	@R_LIBS=$(CURDIR)/$(RLIB) Rscript fuzz/fuzz_r.R $(RLIB) $(FUZZ_SECONDS)

fuzz: fuzz-cpp fuzz-r
