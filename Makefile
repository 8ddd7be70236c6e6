# The short commands. `make` builds the program and its tests; `make chart` builds only the program and draws a
# sample chart, `make test` builds the rest and runs the tests; both first install what is missing.

# Debian packages, the one list of them.
RUNTIME_PACKAGES := libswe-dev swe-basic-data swe-standard-data swe-sat-data libx11-dev
BUILD_PACKAGES   := g++ cmake make pkg-config
TEST_PACKAGES    := libgtest-dev clang-format clang libclang-rt-dev netpbm ghostscript libwmf-bin xvfb xauth xdotool x11-apps tzdata swetest python3

BUILD_DIR ?= build
SAN_DIR   ?= build-sanitize
FUZZ_DIR  ?= build-fuzz
JOBS      ?= $(shell nproc)
PREFIX    ?= /usr/local
SAMPLE    := -YQ 0 -qj 2451545

.PHONY: all build program chart test test-sanitize bench fuzz install deps deps-test format format-check clean

all: build

build: $(BUILD_DIR)/Makefile
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The program alone, without the test suite.
program: $(BUILD_DIR)/Makefile
	cmake --build $(BUILD_DIR) -j $(JOBS) --target kelvoran

$(BUILD_DIR)/Makefile:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

chart: deps
	$(MAKE) program
	$(BUILD_DIR)/kelvoran $(SAMPLE)

test: deps-test
	$(MAKE) build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps-test
	cmake -S . -B $(SAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DKELVORAN_SANITIZE=ON
	cmake --build $(SAN_DIR) -j $(JOBS)
	cd $(SAN_DIR) && ctest --output-on-failure -j $(JOBS)

# Speed and memory against swetest and against a bare loop of the program's own ephemeris library calls.
BENCH_DIR := $(BUILD_DIR)/bench
bench: deps-test build
	@mkdir -p $(BENCH_DIR)
	$(CXX) -std=c++20 -O2 -Wall -Wextra -shared -fPIC tools/bench/swe_record.cpp -o $(BENCH_DIR)/swe_record.so -ldl
	$(CXX) -std=c++20 -O2 -Wall -Wextra tools/bench/swe_replay.cpp -o $(BENCH_DIR)/swe_replay -lswe
	tools/bench/bench.py --program $(BUILD_DIR)/kelvoran --tools $(BENCH_DIR)

# Bad input against the sanitizer build: FUZZ_SEED, FUZZ_CASES and JOBS choose the pass. Then the switch-file
# and AAF readers under Clang's libFuzzer for FUZZ_SECONDS, from the seed files of tools/fuzz/corpus.
FUZZ_SEED    ?= 1
FUZZ_CASES   ?= 2000
FUZZ_SECONDS ?= 30
FUZZ_SEEDS   := $(FUZZ_DIR)/seeds
fuzz: deps-test
	cmake -S . -B $(SAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DKELVORAN_SANITIZE=ON
	cmake --build $(SAN_DIR) -j $(JOBS) --target kelvoran
	tools/fuzz/fuzz.py --program $(SAN_DIR)/kelvoran --seed $(FUZZ_SEED) --cases $(FUZZ_CASES) --jobs $(JOBS) \
	  --out $(SAN_DIR)/fuzz-failures
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKELVORAN_FUZZER=ON \
	  -DKELVORAN_TESTS=OFF -DKELVORAN_WERROR=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target kelvoran_fuzz_readers
	@mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_SEEDS)
	@for f in chart.kr defaults.kr pos.kr switches.kr; do \
	  { printf '\000'; cat tools/fuzz/corpus/$$f; } > $(FUZZ_SEEDS)/$$f; done
	@{ printf '\001'; cat tools/fuzz/corpus/chart.aaf; } > $(FUZZ_SEEDS)/chart.aaf
	$(FUZZ_DIR)/kelvoran_fuzz_readers -seed=$(FUZZ_SEED) -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	  -rss_limit_mb=2048 -close_fd_mask=3 -artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus $(FUZZ_SEEDS)

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

deps:
	@tools/install-packages $(RUNTIME_PACKAGES) $(BUILD_PACKAGES)

deps-test:
	@tools/install-packages $(RUNTIME_PACKAGES) $(BUILD_PACKAGES) $(TEST_PACKAGES)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) $(FUZZ_DIR)
