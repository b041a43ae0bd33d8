# The plan file oa_export writes next to a design's CSV file, and oa_import,
# which reads both back into the experiment.  The plan file is itself a CSV
# file of four columns: item, name, value, missing; one line per factor
# label (item "factor", in the order of the levels), per response (item
# "response", its type), per element of the plan (item "plan", its path and
# type, then one line per value), and the file's form (item "format":
# labels or codes, the Blocks column).

plan_file <- function(file) paste0(file, ".plan")

# The lines of the plan file of an experiment; the run order too when the
# design's file leaves it out.
plan_table <- function(design, codes, run.order) {
  rows <- list(plan_row("format", if (codes) "codes" else "labels", "oalib design 1"),
               plan_row("runs", "runs", as.character(nrow(design))))
  order <- attr(design, "run.order", exact = TRUE)
  if (!run.order && !is.null(order))
    for (name in c("run.no.in.std.order", "rep"))
      rows <- c(rows, list(data.frame(item = "run", name = name, value = as.character(order[[name]]),
                                      missing = FALSE, stringsAsFactors = FALSE)))
  factors <- experiment_factor_names(design)
  for (name in factors)
    rows <- c(rows, lapply(levels(design[[name]]), function(l) plan_row("factor", name, l)))
  if (is_blocked(design))
    rows <- c(rows, list(plan_row("blocks", "Blocks", as.character(nlevels(design$Blocks)))))
  for (name in response_names(design)) {
    column <- design[[name]]
    rows <- c(rows, list(plan_row("response", name, if (is.factor(column)) "factor" else typeof(column))))
  }
  rows <- c(rows, flatten_plan(attr(design, "plan", exact = TRUE), ""))
  do.call(rbind, rows)
}

plan_row <- function(item, name, value)
  data.frame(item = item, name = name, value = if (is.na(value)) "" else as.character(value),
             missing = is.na(value), stringsAsFactors = FALSE)

# A plan as lines: a list element "name" of type T as the line
# (plan, name, T) and its values as lines (value, name, v); a list within
# the plan by the paths name$element.
flatten_plan <- function(plan, prefix) {
  rows <- list()
  for (name in names(plan)) {
    value <- plan[[name]]
    path <- paste0(prefix, name)
    if (is.list(value)) {
      rows <- c(rows, list(plan_row("plan", path, "list")), flatten_plan(value, paste0(path, "$")))
    } else if (is.null(value)) {
      rows <- c(rows, list(plan_row("plan", path, "NULL")))
    } else {
      rows <- c(rows, list(plan_row("plan", path, typeof(value))),
                lapply(as.character(value), function(v) plan_row("value", path, v)))
    }
  }
  rows
}

unflatten_plan <- function(lines) {
  plan <- list()
  set <- function(plan, path, value) {
    if (length(path) == 1L) {
      if (is.null(value)) plan[path] <- list(NULL) else plan[[path]] <- value
      return(plan)
    }
    plan[[path[[1L]]]] <- set(plan[[path[[1L]]]] %||% list(), path[-1L], value)
    plan
  }
  heads <- which(lines$item == "plan")
  for (h in heads) {
    path <- strsplit(lines$name[[h]], "$", fixed = TRUE)[[1L]]
    type <- lines$value[[h]]
    if (type == "list") {
      plan <- set(plan, path, list())
      next
    }
    values <- lines[lines$item == "value" & lines$name == lines$name[[h]], , drop = FALSE]
    value <- if (type == "NULL") NULL else {
      v <- values$value
      v[values$missing] <- NA
      as.vector(v, type)
    }
    plan <- set(plan, path, value)
  }
  plan
}

oa_import <- function(file, responses = NULL) {
  if (!is.character(file) || length(file) != 1L || is.na(file))
    stop("'file' must be the name of a file that oa_export wrote", call. = FALSE)
  table <- utils::read.csv(file, colClasses = "character", check.names = FALSE,
                           na.strings = character(0))
  if (nrow(table) == 0L)
    stop(sprintf("'%s' holds no runs", file), call. = FALSE)
  lines <- if (file.exists(plan_file(file)))
    utils::read.csv(plan_file(file), colClasses = c("character", "character", "character", "logical"),
                    na.strings = character(0))
  run_columns <- intersect(c("run.no", "run.no.in.std.order", "rep"), names(table))
  if (!length(run_columns) && !is.null(lines) && any(lines$item == "run")) {
    # The run order kept in the plan file.
    for (name in c("run.no.in.std.order", "rep"))
      table[[name]] <- lines$value[lines$item == "run" & lines$name == name]
    run_columns <- c("run.no.in.std.order", "rep")
  }
  order <- import_run_order(table, run_columns, file)
  table <- table[setdiff(names(table), run_columns)]
  if (!is.null(lines)) {
    if (!identical(lines$value[lines$item == "format"], "oalib design 1"))
      stop(sprintf("'%s' is not a plan file of oalib", plan_file(file)), call. = FALSE)
    described <- c(unique(lines$name[lines$item %in% c("factor", "response")]),
                   if (any(lines$item == "blocks")) "Blocks")
    if (!identical(lines$value[lines$item == "runs"], as.character(nrow(table))) ||
        !all(described %in% names(table))) {
      warning(sprintf("'%s' does not describe the runs and columns of '%s': read without it",
                      plan_file(file), file), call. = FALSE)
      lines <- NULL
    }
  }
  if (!is.null(lines)) {
    codes <- identical(lines$name[lines$item == "format"], "codes")
    factors <- unique(lines$name[lines$item == "factor"])
    labels <- lapply(factors, function(f) lines$value[lines$item == "factor" & lines$name == f])
    blocks <- lines$value[lines$item == "blocks"]
    response_types <- stats::setNames(lines$value[lines$item == "response"],
                                      lines$name[lines$item == "response"])
    plan <- unflatten_plan(lines)
  } else {
    codes <- FALSE
    if (!is.null(responses) && (!is.character(responses) || !all(responses %in% names(table))))
      stop("'responses' must name columns of the file", call. = FALSE)
    factors <- setdiff(names(table), c(responses, "Blocks"))
    labels <- lapply(factors, function(f) {
      values <- unique(table[[f]])
      numbers <- suppressWarnings(as.numeric(values))
      if (!anyNA(numbers)) values[order(numbers)] else sort(values, method = "radix")
    })
    blocks <- if ("Blocks" %in% names(table)) as.character(length(unique(table$Blocks))) else character(0)
    response_types <- stats::setNames(rep("guess", length(responses)), responses)
    plan <- NULL
  }
  missing <- setdiff(c(factors, names(response_types), if (length(blocks)) "Blocks"), names(table))
  if (length(missing))
    stop(sprintf("'%s' has no column %s", file, paste0("'", missing, "'", collapse = ", ")),
         call. = FALSE)
  columns <- lapply(seq_along(factors), function(j) {
    values <- table[[factors[[j]]]]
    index <- if (codes) suppressWarnings(as.integer(values)) + 1L else match(values, labels[[j]])
    bad <- which(is.na(index) | index < 1L | index > length(labels[[j]]))
    if (length(bad))
      stop(sprintf("column '%s' of '%s' holds \"%s\", not one of its %s", factors[[j]], file,
                   values[[bad[[1L]]]], if (codes) "codes" else "levels"), call. = FALSE)
    with_contrasts(factor(labels[[j]][index], levels = labels[[j]]))
  })
  names(columns) <- factors
  if (length(blocks))
    columns$Blocks <- with_contrasts(factor(table$Blocks, levels = seq_len(as.integer(blocks))))
  for (name in names(response_types)) {
    type <- response_types[[name]]
    value <- table[[name]]
    columns[[name]] <- switch(type,
      factor = factor(value),
      character = value,
      guess = utils::type.convert(value, as.is = TRUE, na.strings = "NA"),
      as.vector(utils::type.convert(value, as.is = TRUE, na.strings = "NA"), type))
  }
  # The columns in the order of the file.
  columns <- columns[intersect(names(table), names(columns))]
  result <- structure(columns, names = names(columns), row.names = seq_len(nrow(table)),
                      class = c("oa_experiment", "data.frame"))
  attr(result, "run.order") <- order
  if (is.null(plan)) {
    levels <- lengths(labels)
    reps <- max(order$rep)
    strength <- oa_strength(unclass_experiment(result)[factors])
    plan <- list(construction = NA_character_, int1 = NA_integer_, runs = nrow(table) %/% reps,
                 factors = length(factors), levels = levels, strength = strength,
                 array = base_array_name(nrow(table) %/% reps, levels, strength),
                 base = base_array_name(nrow(table) %/% reps, levels, strength),
                 relabelled = FALSE,
                 randomized = !identical(order$run.no.in.std.order,
                                         rep(seq_len(nrow(table) %/% reps), reps)),
                 seed = NULL, replications = reps, factor.names = factors)
    if (length(blocks))
      plan$blocks <- list(blocks = as.integer(blocks), fold = sprintf("%s, read from the file", blocks))
  }
  attr(result, "plan") <- plan
  result
}

# The run order of the file: its run columns, or the rows in their order.
import_run_order <- function(table, columns, file) {
  n <- nrow(table)
  number <- function(name, default) {
    if (!name %in% columns) return(default)
    x <- suppressWarnings(as.integer(table[[name]]))
    if (anyNA(x) || any(x < 1L))
      stop(sprintf("column '%s' of '%s' must hold run numbers 1, 2, ...", name, file), call. = FALSE)
    x
  }
  data.frame(run.no.in.std.order = number("run.no.in.std.order", seq_len(n)),
             run.no = number("run.no", seq_len(n)), rep = number("rep", rep(1L, n)))
}
